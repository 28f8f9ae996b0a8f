#include "startup/SvrData.h"

#include <limits>

#include "startup/ConfigJson.h"

void from_json(const nlohmann::json& json, SvrData& data) {
    ConfigJson::RequireObject(json);
    ConfigJson::Read(json, "address", data.address);
    ConfigJson::Read(json, "certificate", data.certificate);
    // The reader would cut a port out of range to 16 bits; such a record is refused instead.
    std::int64_t port = data.port;
    ConfigJson::Read(json, "port", port);
    if (port < 0 || port > std::numeric_limits<std::uint16_t>::max())
        throw nlohmann::json::out_of_range::create(406, "the port does not fit 16 bits", &json);
    data.port = static_cast<std::uint16_t>(port);
}
