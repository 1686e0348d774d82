// The calculator object: its operator table and named constants.
#include "engine/calc.h"

#include "engine/numbers.h"

namespace tarvex {

TCal::TCal(char decimalSeparator) : FSep(decimalSeparator)
{
    InitOps();
}

TCal::~TCal()
{
    while (!FVars.empty()) FVars.erase(FVars.begin());
}

void TCal::InitOps()
{
    AddVar("PI", 3.1415926);
    // Order matters: at each position the first matching name wins, so
    // "sqrt" precedes "sqr", and "<>", "<=", ">=" precede "<" and ">".
    FOpCount = 28;
    FOps = {
        {"Subtract", 200, 1}, {"round", 11000, 2}, {"sqrt", 11000, 2}, {"sqr", 11000, 2},
        {"and", 100, 1},      {"not", 120, 1},     {"sin", 11000, 2},  {"cos", 11000, 2},
        {"max", 11000, 2},    {"min", 11000, 2},   {"sum", 11000, 2},  {"std", 11000, 2},
        {"ave", 11000, 2},    {"abs", 11000, 2},   {"or", 90, 1},      {"<>", 120, 1},
        {"<=", 130, 1},       {">=", 130, 1},      {"=", 120, 1},      {"<", 130, 1},
        {">", 130, 1},        {"+", 200, 1},       {"*", 300, 1},      {"/", 300, 1},
        {"(", 10000, 2},      {"^", 5000, 1},      {"\\", 300, 1},     {"%", 300, 1},
    };
    for (auto& list : FByFirst) list.clear();
    for (int k = 0; k < FOpCount; ++k)
        FByFirst[static_cast<unsigned char>(FOps[static_cast<std::size_t>(k)].Name[0])].push_back(k);
}

bool TCal::AddVar(const std::string& name, double value)
{
    if (IndexOfVar(name) != -1) return true;
    FVars.push_back(std::make_unique<TVar>(TVar{name, value}));
    return false;
}

int32_t TCal::IndexOfVar(const std::string& name) const
{
    for (std::size_t i = 0; i < FVars.size(); ++i)
        if (FVars[i]->Name == name) return static_cast<int32_t>(i);
    return -1;
}

std::string TCal::Fail(std::string_view reason)
{
    if (FErrors == 0 && FFailure.Reason.empty()) FFailure.Reason = reason;
    ++FErrors;
    return "Error";
}

bool TCal::ReadNum(const std::string& s, long double& v) const { return ReadNumber(s, v, FSep); }

std::string TCal::FormatNum(long double v) const { return FormatNumber(v, FSep); }

}  // namespace tarvex
