#pragma once

namespace server {

// Keeps the HTTP layer's own logging categories ("qt.httpserver...") off at every
// level, whatever the logging rules say, now and after any later change of rules:
// their messages quote whole request addresses, which carry user tokens, signatures
// and access codes. The server's requests are logged by its own category instead.
// Process-wide; calling it again changes nothing.
void silenceHttpLayerLog();

}  // namespace server
