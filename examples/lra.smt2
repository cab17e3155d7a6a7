; Between any two reals there is a third. The script asserts the opposite, so "unsat" is a proof.
(set-logic LRA)
(set-info :status unsat)
(assert (not (forall ((x Real) (y Real))
  (=> (< x y) (exists ((z Real)) (< x z y))))))
(check-sat)
