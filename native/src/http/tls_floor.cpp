/*
 * Puts the TLS floor in force, through the environment for WebKit's processes and through options
 * set on each request handle for libcurl.
 */
#include "http/tls_floor.hpp"

#include <cstdlib>
#include <string>

namespace quor {

void require_tls_floor_for_webkit() {
    // setenv copies both texts, so the temporary strings need not outlive the call.
    setenv(std::string(gnutls_priority_variable).c_str(),
           std::string(gnutls_tls_floor_priority).c_str(), /*overwrite=*/1);
}

void require_tls_floor(CURL* easy) {
    curl_easy_setopt(easy, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(easy, CURLOPT_PROXY_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
}

}  // namespace quor
