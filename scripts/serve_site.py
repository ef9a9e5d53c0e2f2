#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Serves a built site folder on the loopback interface until interrupted:
#   serve_site.py FOLDER [PORT]
# Port 0 takes a free port; the first line printed names the address.
# with the types browsers need (application/wasm for the module) and the
# page's own security policy also sent as a header.
import functools
import http.server
import sys

POLICY = ("default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; "
          "img-src 'self'; font-src 'self'; connect-src 'self'; manifest-src 'self'; "
          "worker-src 'self'; object-src 'none'; base-uri 'none'; form-action 'none'; "
          "frame-ancestors 'none'")


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
        ".woff2": "font/woff2",
    }

    def end_headers(self):
        self.send_header("Content-Security-Policy", POLICY)
        self.send_header("X-Content-Type-Options", "nosniff")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass

    # HTTP dates have whole seconds, so a file rewritten within the second
    # it was last sent would pass as not modified, and a browser would keep
    # the old one (a service worker's update among them). Every request
    # gets the file as it is now.
    def send_head(self):
        del self.headers["If-Modified-Since"]
        return super().send_head()

    # A browser may drop a connection it no longer needs; that is no error.
    def handle(self):
        try:
            super().handle()
        except (BrokenPipeError, ConnectionResetError):
            pass


def main():
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    handler = functools.partial(SiteHandler, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"Tavelin: http://127.0.0.1:{server.server_address[1]}/ (Ctrl+C ends)", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
