// Cooper's method, with the model to say which case applies: a variable becomes the root of an
// equation, or else the first solution past its nearest bound. Where the bounds are far enough
// apart to hold a solution whatever their residues (Pugh's dark shadow), that is all the result
// says.
#pragma once

#include "projection/elimination.hpp"

namespace norvi::linear {

/// Of pure literals whose eliminated terms are all integers, none of them in a product.
Terms eliminate_integers(TermSpan literals, Elimination& elimination);

}  // namespace norvi::linear
