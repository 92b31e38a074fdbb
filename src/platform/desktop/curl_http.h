#pragma once

#include "platform/http.h"

namespace tl {

// HTTP and HTTPS through libcurl, each request on a thread of its own. libcurl starts with the first request.
class CurlHttp : public Http {
public:
    std::unique_ptr<Download> Get(std::string_view url, HttpLimits limits) override;
};

}  // namespace tl
