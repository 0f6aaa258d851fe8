/*
 * Declares the probability table and the functions the non-linear scales compute with; none of
 * them keeps state.
 */
#pragma once
// The functions of the non-linear scales.
#include "model/Extended.h"

extern const Extended ProbabilityPoints[45];

Extended NormalDensity(Extended x);
Extended NormalCdf(Extended x);
Extended Probit(Extended p);
Extended WeibullTransform(Extended p);
Extended Logit(Extended p);
Extended Square(Extended t);
Extended SquareRoot(Extended t);
