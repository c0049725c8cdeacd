/*
 * Builds one table from the fuzzer's bytes and reads its rows as each listed kind in turn; a
 * TableError ends that kind's rows, and the next kind still runs.
 */
#include "data/tables/read_row.h"
#include "data/tables/table_kinds.h"

namespace {

template <class Row>
void ReadAll(const Tools::ExcelTable& table) {
    try {
        for (int index = 0; index < table.nTotleNum(); ++index) ReadRow<Row>(table, index);
    } catch (const Tools::TableError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const Tools::ExcelTable table("Fuzzed", {data, size});
#define READ_ALL(Row, ...) ReadAll<Row>(table);
    FOR_EACH_TABLE_KIND(READ_ALL, READ_ALL)
    return 0;
}
