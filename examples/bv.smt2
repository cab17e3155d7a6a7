; Finds the multiplier that undoes a multiplication by 3, for every byte.
(set-logic BV)
(set-info :status sat)
(declare-const inverse (_ BitVec 8))
(assert (forall ((x (_ BitVec 8))) (= (bvmul (bvmul x #x03) inverse) x)))
(check-sat)
(get-model)
