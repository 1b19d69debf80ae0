#include <winsock2.h>

#include <ws2ipdef.h>

#include <iphlpapi.h>

#include "platform/system_machine.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

// 203.0.113.1, set aside for documentation: on no home network, so it takes the default route. Nothing is sent.
constexpr std::uint32_t kInternetAddress = 0xCB007101;

// A linked list that starts at the buffer's first byte; empty when it cannot be read.
std::vector<std::byte> readAdapterList() {
    constexpr ULONG kFlags =
        GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST | GAA_FLAG_SKIP_DNS_SERVER | GAA_FLAG_INCLUDE_GATEWAYS;
    ULONG size = 16384;
    for (int attempt = 0; attempt < 4; ++attempt) {  // the list can grow between two calls
        std::vector<std::byte> buffer(size);
        const ULONG result = GetAdaptersAddresses(AF_INET, kFlags, nullptr,
                                                  reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data()), &size);
        if (result == NO_ERROR) return buffer;
        if (result != ERROR_BUFFER_OVERFLOW) break;
    }
    return {};
}

std::vector<std::uint32_t> addressesOf(const IP_ADAPTER_ADDRESSES& adapter) {
    std::vector<std::uint32_t> addresses;
    for (const auto* unicast = adapter.FirstUnicastAddress; unicast; unicast = unicast->Next) {
        const sockaddr* address = unicast->Address.lpSockaddr;
        if (!address || address->sa_family != AF_INET) continue;
        addresses.push_back(ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr));
    }
    return addresses;
}

}  // namespace

std::optional<std::vector<NetworkAdapter>> SystemMachine::networkAdapters() {
    const std::vector<std::byte> list = readAdapterList();
    if (list.empty()) return std::nullopt;
    DWORD internetInterface = 0;
    const bool routeKnown = GetBestInterface(htonl(kInternetAddress), &internetInterface) == NO_ERROR;

    std::vector<NetworkAdapter> adapters;
    for (auto* adapter = reinterpret_cast<const IP_ADAPTER_ADDRESSES*>(list.data()); adapter; adapter = adapter->Next) {
        if (adapter->OperStatus != IfOperStatusUp || adapter->IfType == IF_TYPE_SOFTWARE_LOOPBACK) continue;
        adapters.push_back({.name = adapter->FriendlyName ? wideToUtf8(adapter->FriendlyName) : std::string(),
                            .addresses = addressesOf(*adapter),
                            .hasGateway = adapter->FirstGatewayAddress != nullptr,
                            .routesToInternet = routeKnown && adapter->IfIndex == internetInterface});
    }
    return adapters;
}

}  // namespace zrvstock
