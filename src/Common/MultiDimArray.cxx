#include "MultiDimArray.h"

namespace pelio {

// The CIFTI matrices are float; compiling it here catches template errors once.
template class MultiDimArray<float>;

} // namespace pelio
