#include <cstddef>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "backend/records/tavoro_core_config.h"
#include "backend/transport/tavoro_http_response.h"
#include "common/data/json_mapping.h"
#include "common/http/http_transports.h"
#include "platform/core/json_limits.h"

namespace plinkora::backend {
namespace {

using common::kMaxReplyBytes;
using common::kReplyLimits;

std::string Reply(const std::string& data) {
  return fmt::format(R"({{"code":200,"isSuccessful":true,"timestamp":1,"data":{}}})", data);
}

// A configuration whose tables fill the whole reply.
std::string LongTables() {
  const std::string tables(kMaxReplyBytes - 100, 'x');
  return Reply(fmt::format(R"({{"controlData":"{}","controlDataVersion":1}})", tables));
}

// A configuration with as many rules as the limits let through.
std::string ManyRules() {
  constexpr int kRules = 1'600;
  std::string rules;
  for (int rule = 0; rule < kRules; ++rule) {
    rules += fmt::format(R"({}{{"name":"group{}","value":"1","eventNames":["shot","merge"]}})",
                         rule == 0 ? "" : ",", rule);
  }
  return Reply(fmt::format(R"({{"abGroupEvents":[{}]}})", rules));
}

// What a frame spends on the largest replies the client accepts: the check, then the decoding.
void DecodeConfigurationReply(benchmark::State& state, const std::string& text) {
  for ([[maybe_unused]] auto each : state) {
    CheckJsonLimits(text, kReplyLimits);
    benchmark::DoNotOptimize(common::FromJson<TavoroHttpResponse<TavoroCoreConfig>>(text));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK_CAPTURE(DecodeConfigurationReply, LongTables, LongTables())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeConfigurationReply, ManyRules, ManyRules())->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plinkora::backend
