#pragma once
// The arithmetic-expression variables of an analysis' list, computed over
// every record while the guard lives and cleared again at its end, on every
// way out.
#include <vector>

#include "model/Lists.h"

class ExpresionesCalculadas {
public:
    explicit ExpresionesCalculadas(const std::vector<int>& variables);
    ~ExpresionesCalculadas();
    ExpresionesCalculadas(const ExpresionesCalculadas&) = delete;
    ExpresionesCalculadas& operator=(const ExpresionesCalculadas&) = delete;

private:
    TIntegerList expresiones_;
};
