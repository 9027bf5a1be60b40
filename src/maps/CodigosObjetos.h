#pragma once
// Which code of the link variable holds each map object's number: for the
// numbers 1..n, the first code (in code order) whose values include it, as
// CodigoDeValorNumerico answers for the number's text, found in one walk over
// the codes' value intervals instead of one evaluation per object.
#include <vector>

// codigos[k] for the number k (entry 0 unused); -1 where no code holds it.
std::vector<int> CodigosDeObjetos(int variable, int n);
