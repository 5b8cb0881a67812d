#!/usr/bin/env python3
"""Figures of a running circle-server on 127.0.0.1, bounded in count and time.

  load:      CLIENTS clients, each on its own keep-alive connection from its own
             loopback address (127.0.0.2, 127.0.0.3, ...), send REQUESTS signed polls
             (server_updated) each, as the demo rep; requests a second, latency
             percentiles and errors.
  oversized: the server's resident memory (VmRSS of --pid) before, with the body
             sent (the connection still open) and after one request announcing a
             body of 1 GiB that then sends up to --body-mib MiB, and one chunked body
             of --body-mib MiB.

  build/server/circle-server --port 20123 --data /tmp/circle-load --reset &
  python3 bench/server_load.py load --port 20123
  python3 bench/server_load.py oversized --port 20123 --pid $!
"""

import argparse
import hashlib
import http.client
import socket
import threading
import time
import urllib.parse

REP_TOKEN = "u-dc-julie"
REP_CODE = "DemoRep00001"


def signed_poll_path():
    action = "server_updated"
    signing = hashlib.sha1(REP_CODE.encode()).hexdigest()
    digest = hashlib.sha256((action + REP_TOKEN + signing).encode()).hexdigest()
    query = urllib.parse.urlencode([("as", "tolvane"), ("v", "1.0.0"), ("mode", "get"), ("action", action),
                                    ("user_token", REP_TOKEN), ("group_token", "null"), ("period", "s"),
                                    ("hash", digest), ("lcs", "...")])
    return "/?" + query


def load(args):
    path = signed_poll_path()
    latencies, errors = [], [0]
    lock = threading.Lock()
    deadline = time.monotonic() + args.max_seconds

    def client(index):
        source = ("127.0.0.%d" % (2 + index % 250), 0)
        connection = None
        for _ in range(args.requests):
            if time.monotonic() > deadline:
                break
            started = time.monotonic()
            try:
                if connection is None:
                    connection = http.client.HTTPConnection("127.0.0.1", args.port, timeout=30,
                                                            source_address=source)
                connection.request("POST", path, body=b"", headers={"Content-Type": "text/plain"})
                reply = connection.getresponse()
                body = reply.read()
                ok = reply.status == 200 and b'"success":true' in body
            except (OSError, http.client.HTTPException):
                ok = False
                connection = None
            with lock:
                if ok:
                    latencies.append(time.monotonic() - started)
                else:
                    errors[0] += 1

    threads = [threading.Thread(target=client, args=(i,)) for i in range(args.clients)]
    started = time.monotonic()
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    elapsed = time.monotonic() - started
    latencies.sort()

    def percentile(p):
        return latencies[min(len(latencies) - 1, int(p * len(latencies)))] if latencies else float("nan")

    print("clients %d, requests %d in %.1f s: %.0f req/s, p50 %.3f s, p99 %.3f s, errors %d"
          % (args.clients, len(latencies), elapsed, len(latencies) / elapsed, percentile(0.5), percentile(0.99),
             errors[0]))


def rss_mib(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def send_body(port, head, body_bytes, chunked, while_open):
    """Sends `head`, then up to `body_bytes` of body while the server takes it, then
    calls `while_open` with the connection still open; the status line the server
    answers (or what went wrong) and the bytes sent."""
    piece = b"x" * (64 * 1024)
    sent = 0
    with socket.create_connection(("127.0.0.1", port), timeout=10) as connection:
        connection.sendall(head)
        try:
            while sent < body_bytes:
                if chunked:
                    connection.sendall(b"%x\r\n" % len(piece) + piece + b"\r\n")
                else:
                    connection.sendall(piece)
                sent += len(piece)
            if chunked:
                connection.sendall(b"0\r\n\r\n")
        except OSError:
            pass  # the server stopped reading
        time.sleep(1)  # let the server read what has come
        while_open()
        try:
            answer = connection.recv(200).split(b"\r\n")[0].decode(errors="replace")
        except OSError as error:
            answer = "no answer (%s)" % error
    return answer or "closed without answer", sent


def oversized(args):
    head = (b"POST /?action=user_infos HTTP/1.1\r\nHost: 127.0.0.1\r\n"
            b"Content-Type: application/octet-stream\r\n")
    body_bytes = args.body_mib * 1024 * 1024
    for label, fields, chunked in (("announced 1 GiB", b"Content-Length: 1073741824\r\n\r\n", False),
                                   ("chunked", b"Transfer-Encoding: chunked\r\n\r\n", True)):
        before = rss_mib(args.pid)
        during = []
        answer, sent = send_body(args.port, head + fields, body_bytes, chunked,
                                 lambda: during.append(rss_mib(args.pid)))
        time.sleep(1)  # let the server free what it held
        after = rss_mib(args.pid)
        print("%s: sent %d MiB, answer %r; server RSS %.1f MiB before, %.1f MiB with the body sent (%+.1f MiB), "
              "%.1f MiB after" % (label, sent // (1024 * 1024), answer, before, during[0], during[0] - before, after))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("mode", choices=["load", "oversized"])
    parser.add_argument("--port", type=int, required=True)
    parser.add_argument("--pid", type=int, help="the server's process id (oversized)")
    parser.add_argument("--clients", type=int, default=200)
    parser.add_argument("--requests", type=int, default=20, help="requests of each client")
    parser.add_argument("--max-seconds", type=float, default=120, help="the load stops after this")
    parser.add_argument("--body-mib", type=int, default=64, help="body bytes actually sent (oversized)")
    args = parser.parse_args()
    if args.mode == "load":
        load(args)
    else:
        oversized(args)


if __name__ == "__main__":
    main()
