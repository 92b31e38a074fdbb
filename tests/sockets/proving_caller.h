#pragma once

struct _ENetHost;

namespace tl {

// Makes an ENet host of a test's own call as the transport's own client does: it signs every datagram, and when the
// host that it calls answers a call with a proof of its address, it calls again at once, bearing the proof.
void CallAsTheTransportDoes(_ENetHost& host);

}  // namespace tl
