#include "services/ServicesHost.h"

#include "engine/storage/Prefs.h"

#include <utility>

namespace services {

ServicesHost::ServicesHost(std::string messageKey, std::unique_ptr<engine::Prefs> store)
    : _server(std::move(messageKey), std::move(store)),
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
