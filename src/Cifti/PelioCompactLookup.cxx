#include "PelioCompactLookup.h"

namespace pelio {

// The instantiation every volume indexer uses; building it here keeps the
// whole template compiled with the library.
template class PelioCompactLookup<int64_t>;

} // namespace pelio
