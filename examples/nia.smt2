; Finds a prime between 24 and 30.
(set-logic NIA)
(set-info :status sat)
(declare-const p Int)
(assert (<= 24 p 30))
(assert (not (exists ((a Int) (b Int))
  (and (< 1 a p) (< 1 b p) (= (* a b) p)))))
(check-sat)
(get-value p)
