// Virtual substitution after Loos and Weispfenning, with the model to say which case applies: a
// variable becomes the root of an equation, or else moves to its nearest bound. A slope may be a
// polynomial, whose sign then joins the result. While the system is small, all pairs of bounds are
// resolved instead (Fourier and Motzkin), which covers every case at once.
#pragma once

#include "projection/elimination.hpp"

namespace norvi::linear {

/// Of pure literals. An eliminated real remains only if it has a higher degree somewhere and no
/// equation is linear in it.
Terms eliminate_reals(TermSpan literals, Elimination& elimination);

}  // namespace norvi::linear
