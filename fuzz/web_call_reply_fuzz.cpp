// Feeds arbitrary bytes to the web client as the reply of every operation: reading never fails
// otherwise than by its result, and every reply — read or failed — gives the same fields in the
// same order, so that callers always find every value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "client/web_call.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace falbrin::net;
    const std::string_view reply(reinterpret_cast<const char*>(data), size);
    for (const WebOperationInfo& info : WebOperations()) {
        WebRequest request{info.operation, 1, kGameNumber, 's', {}};
        request.values.assign(RequestLayout(info.operation, 's').fields.size(), "38");
        const WebCallResult read = ReadWebCallReply(request, reply);
        const WebCallResult failed = FailedWebCall(request);
        if (read.fields.size() != failed.fields.size() || read.result.empty()) {
            std::abort();
        }
        for (std::size_t i = 0; i < read.fields.size(); ++i) {
            if (read.fields[i].first != failed.fields[i].first) {
                std::abort();
            }
        }
        if (read.result.front() == '-' && read.result != "-1") {
            std::abort();  // numbers of replies are never negative; -1 is the failure
        }
    }
    return 0;
}
