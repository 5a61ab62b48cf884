#pragma once

/// A network of the test's own, in which a connection's path can go silent: its packets are dropped both ways and
/// nothing answers for them, as when a phone changes networks or a router forgets the connection. A proxy that stops
/// forwarding cannot do that, since its system still acknowledges what it gets.
///
/// A test that needs one begins with `if (!OwnNetwork::Enter()) return;`.
namespace Vantrel::Testing::OwnNetwork
{

/// In the test's process: runs the test again in a child that has a network of its own with only the loopback
/// interface, fails with the child's output when the child fails, and returns false. In that child: returns true.
/// Without root the network is made in a user namespace of the test's own. Where the system allows neither, or
/// `unshare`, `ip` or `nft` is missing, the test is skipped, with the reason.
bool Enter();

/// From now on every packet from or to the local `port` is dropped. Only in the child.
void Silence(int port);

}
