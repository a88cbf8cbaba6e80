#include "services/ServicesHost.h"

#include <utility>

namespace services {

ServicesHost::ServicesHost(std::string messageKey)
    : _server(std::move(messageKey)),
      _http([this](const HttpServerRequest& request) { return _server.Handle(request); }) {}

ServicesHost::~ServicesHost() {
    Stop();
}

bool ServicesHost::Start(std::uint16_t port, std::string& error) {
    return _http.Start(port, error);
}

std::string ServicesHost::GameServerUrl() const {
    return "http://127.0.0.1:" + std::to_string(Port()) + "/";
}

}  // namespace services
