// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "FakeServices.h"
#include "core/CopyText.h"
#include "core/TableGeometry.h"
#include "core/TableRows.h"
#include "core/VirtualKeys.h"

namespace {

using garbolin::core::TableRow;

// The 256 rows that the main window fills while it is created.
void BM_BuildTableRows(benchmark::State& state) {
    const garbolin::testing::FakeServices services = garbolin::testing::spanishFake();
    for (auto _ : state) {
        auto rows = garbolin::core::buildTableRows(services, true);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_BuildTableRows);

// One key-down's status message, over every code in turn.
void BM_KeyDownMessage(benchmark::State& state) {
    const bool spanishUi = state.range(0) != 0;
    unsigned code = 0;
    for (auto _ : state) {
        auto message = garbolin::core::keyDownMessage(code, spanishUi);
        benchmark::DoNotOptimize(message.data());
        code = (code + 1) & 0xFF;
    }
}
BENCHMARK(BM_KeyDownMessage)->Arg(1)->Arg(0);

// Copy after Select All: the largest text Copy builds.
void BM_CopyWholeTable(benchmark::State& state) {
    const garbolin::testing::FakeServices services = garbolin::testing::spanishFake();
    const auto rows = garbolin::core::buildTableRows(services, true);
    const auto cell = [&rows](int column, int row) -> const std::string& {
        return rows[garbolin::core::codeOfRow(row)][static_cast<std::size_t>(column)];
    };
    const auto selection = garbolin::core::normalized(garbolin::core::kSelectAllCorners);
    for (auto _ : state) {
        auto text = garbolin::core::buildCopyText(selection, cell);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_CopyWholeTable);

}  // namespace
