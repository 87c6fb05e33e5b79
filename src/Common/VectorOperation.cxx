#include "VectorOperation.h"

namespace pelio {

VectorOperation::Operation VectorOperation::stringToOperation(const AString& name, bool& validOut)
{
    validOut = true;
    for (const Operation op : getAllOperations()) {
        if (operationToString(op) == name) {
            return op;
        }
    }
    validOut = false;
    return DOT;
}

AString VectorOperation::operationToString(const Operation operation)
{
    switch (operation) {
    case DOT:
        return "DOT";
    case CROSS:
        return "CROSS";
    case ADD:
        return "ADD";
    case SUBTRACT:
        return "SUBTRACT";
    }
    return "";
}

std::vector<VectorOperation::Operation> VectorOperation::getAllOperations()
{
    return {DOT, CROSS, ADD, SUBTRACT};
}

bool VectorOperation::operationReturnsScalar(const Operation operation)
{
    return operation == DOT;
}

Vector3D VectorOperation::doVectorOperation(const Vector3D& a, const Vector3D& b, const Operation operation)
{
    switch (operation) {
    case CROSS:
        return a.cross(b);
    case ADD:
        return a + b;
    case SUBTRACT:
        return a - b;
    case DOT:
        break;
    }
    return Vector3D(0.0f, 0.0f, 0.0f);
}

float VectorOperation::doScalarOperation(const Vector3D& a, const Vector3D& b, const Operation operation)
{
    if (operation == DOT) {
        return a.dot(b);
    }
    return 0.0f;
}

} // namespace pelio
