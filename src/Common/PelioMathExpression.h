#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "AString.h"
#include "MathFunctionEnum.h"
#include "PelioPointer.h"

namespace pelio {

/// Parses the infix expressions of the math commands into a tree that is evaluated once per element.
class PelioMathExpression
{
public:
    struct MathNode
    {
        enum NodeType
        {
            INVALID,
            OR,
            AND,
            EQUAL,
            GREATERLESS,
            ADDSUB,
            MULTDIV,
            NOT,
            NEGATE,
            POW,
            FUNC,
            VAR,
            CONST
        };

        NodeType m_type;
        MathFunctionEnum::Enum m_function = MathFunctionEnum::INVALID;
        AString m_constName;
        double m_constVal = 0.0;
        int32_t m_varIndex = 0;
        std::vector<bool> m_invert;
        std::vector<bool> m_inclusive;
        std::vector<PelioPointer<MathNode>> m_arguments;

        explicit MathNode(const NodeType type) : m_type(type) {}

        double eval(const std::vector<float>& values) const;
        AString toString(const std::vector<AString>& varNames, const bool addParens) const;
    };

    explicit PelioMathExpression(const AString& expression);
    ~PelioMathExpression();

    std::vector<AString> getVarNames() const;
    double evaluate(const std::vector<float>& values) const;

    static constexpr int64_t DEFAULT_BLOCK_SIZE = 256;

    /// Evaluates count elements at once; variableColumns[i] holds the values of variable i
    /// (the order of getVarNames). Each result equals evaluate() on that element's values.
    /// Blocks run on the OpenMP threads unless allowParallel is false.
    void evaluateBlock(const std::vector<const float*>& variableColumns, const int64_t count, float* out,
                       const bool allowParallel = true, const int64_t blockSize = DEFAULT_BLOCK_SIZE) const;
    void evaluateBlock(const std::vector<const float*>& variableColumns, const int64_t count, double* out,
                       const bool allowParallel = true, const int64_t blockSize = DEFAULT_BLOCK_SIZE) const;
    AString toString() const;

    static AString getExpressionHelpInfo();
    static bool getNamedConstant(const AString& name, double& valueOut);

private:
    PelioMathExpression(const PelioMathExpression&) = delete;
    PelioMathExpression& operator=(const PelioMathExpression&) = delete;

    PelioPointer<MathNode> orExpr();
    PelioPointer<MathNode> andExpr();
    PelioPointer<MathNode> equalExpr();
    PelioPointer<MathNode> greaterLessExpr();
    PelioPointer<MathNode> addSubExpr();
    PelioPointer<MathNode> multDivExpr();
    PelioPointer<MathNode> unaryExpr();
    PelioPointer<MathNode> powExpr();
    PelioPointer<MathNode> funcExpr();
    PelioPointer<MathNode> terminal();
    PelioPointer<MathNode> tryLiteral();

    bool skipWhitespace();
    bool accept(const QChar c);
    void expect(const QChar c, const int32_t startPos);

    static bool isFuncNamePattern(const AString& name);

    struct BlockProgram;

    void compileBlockProgram();
    template <typename OutT>
    void evaluateBlockImpl(const std::vector<const float*>& variableColumns, const int64_t count, OutT* out,
                           const bool allowParallel, const int64_t blockSize) const;

    std::map<AString, int32_t> m_varNames;
    AString m_input;
    int32_t m_position = 0;
    int32_t m_end = 0;
    PelioPointer<MathNode> m_root;
    std::unique_ptr<BlockProgram> m_blockProgram;
};

} // namespace pelio
