#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The site's server sends a file rewritten within the second it was last
# sent, even to a request that asks only for something newer than that
# second: HTTP dates are too coarse to tell the two versions apart.
#   serve_site_test.py scripts/serve_site.py
import os
import subprocess
import sys
import tempfile
import urllib.request


def fetch(url, modified_since=None):
    request = urllib.request.Request(url)
    if modified_since:
        request.add_header("If-Modified-Since", modified_since)
    with urllib.request.urlopen(request) as response:
        return response.status, response.headers["Last-Modified"], response.read()


def main():
    server_script = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "sw.js")
        with open(path, "w") as file:
            file.write("const CACHE = 'one';\n")
        server = subprocess.Popen(["/usr/bin/python3", server_script, folder, "0"],
                                  stdout=subprocess.PIPE, text=True)
        try:
            url = server.stdout.readline().split()[1] + "sw.js"
            status, last_modified, body = fetch(url)
            assert status == 200 and body == b"const CACHE = 'one';\n", (status, body)
            with open(path, "w") as file:
                file.write("const CACHE = 'two';\n")
            # The same second as the first version, as a fast rewrite has it.
            stamp = os.stat(path).st_mtime
            os.utime(path, (int(stamp), int(stamp)))
            status, _, body = fetch(url, last_modified)
            assert status == 200 and body == b"const CACHE = 'two';\n", (status, body)
        finally:
            server.terminate()
            server.wait()
    print("serve_site: a rewritten file is sent again")


if __name__ == "__main__":
    main()
