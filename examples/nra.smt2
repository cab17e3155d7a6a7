; A monic quadratic that is positive everywhere has a negative discriminant.
(set-logic NRA)
(set-info :status unsat)
(declare-const b Real)
(declare-const c Real)
(assert (forall ((x Real)) (> (+ (* x x) (* b x) c) 0)))
(assert (>= (* b b) (* 4 c)))
(check-sat)
