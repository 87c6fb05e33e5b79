#pragma once

#include <vector>

#include "AString.h"
#include "Vector3D.h"

namespace pelio {

/// The two-vector operations offered by the vector-operation commands.
class VectorOperation
{
public:
    enum Operation
    {
        DOT = 0,
        CROSS = 1,
        ADD = 2,
        SUBTRACT = 3
    };

    static Operation stringToOperation(const AString& name, bool& validOut);
    static AString operationToString(const Operation operation);
    static std::vector<Operation> getAllOperations();
    static bool operationReturnsScalar(const Operation operation);
    static Vector3D doVectorOperation(const Vector3D& a, const Vector3D& b, const Operation operation);
    static float doScalarOperation(const Vector3D& a, const Vector3D& b, const Operation operation);

private:
    VectorOperation() = delete;
};

} // namespace pelio
