/*
 * Sizes the block's flat slot store from its highest indices; highest indices 2 and 3 give 3 * 4 *
 * 9 = 108 slots.
 */
#include "designer/block_buffer.h"

#include <algorithm>

namespace designer {

void Block_Buffer::reset(int highest_column, int highest_row) {
    columns_ = std::max(highest_column, 0) + 1;
    rows_ = std::max(highest_row, 0) + 1;
    slots_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_) * Kinds, 0);
}

} // namespace designer
