// This computer's IPv4 addresses on the local network.
#pragma once

#include <string>
#include <vector>

namespace zrvstock {

struct LanAddress {
    std::string address;  // dotted decimal
    std::string adapterName;
    bool isPrivate = false;
    bool hasGateway = false;
    bool operator==(const LanAddress&) const = default;
};

// Best first: private addresses behind a router, other private ones, the rest. `demo` gives two fixed rows.
std::vector<LanAddress> listLanAddresses(bool demo);

// The address under which a phone on the home network reaches this computer; empty when there is none.
std::string findLanAddress(std::string* adapterName = nullptr);

}  // namespace zrvstock
