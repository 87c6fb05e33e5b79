#include "PelioCompact3DLookup.h"

namespace pelio {

template class PelioCompact3DLookup<int64_t>;

} // namespace pelio
