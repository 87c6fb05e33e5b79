"""Remote CIFTI reading against a data server started here on 127.0.0.1.

The CIFTI XML the server hands out is written by nibabel; rows and columns come from a numpy matrix.
"""

import base64
import os
import struct
import subprocess
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlparse

import numpy as np
import pytest
from nibabel import cifti2
from nibabel.cifti2.parse_cifti2 import Cifti2Extension

TOOL = os.path.join(os.environ.get("QP_TESTBIN", ""), "cifti_remote_reader")


def reply_body(values):
    values = np.asarray(values, dtype="<f4")
    return struct.pack("<i", values.size) + values.tobytes()


class DataServer:
    """Serves one matrix (rows x columns) and its XML; hooks replace replies to lie or fail."""

    def __init__(self, xml, matrix, credentials=None):
        self.xml = xml
        self.matrix = np.asarray(matrix, dtype=np.float32)
        self.credentials = credentials
        self.requests = []
        self.row_hook = None
        self.column_hook = None
        self.size_rows = None
        self.size_columns = None
        owner = self

        class Handler(BaseHTTPRequestHandler):
            def log_message(self, *args):
                pass

            def do_POST(self):
                length = int(self.headers.get("Content-Length", "0"))
                body = self.rfile.read(length)
                query = parse_qs(urlparse(self.path).query, keep_blank_values=True)
                owner.requests.append(
                    {"path": self.path, "query": query, "auth": self.headers.get("Authorization"), "body": body}
                )
                if owner.credentials is not None:
                    expected = "Basic " + base64.b64encode(":".join(owner.credentials).encode()).decode()
                    if self.headers.get("Authorization") != expected:
                        self.send_response(401)
                        self.send_header("WWW-Authenticate", 'Basic realm="data"')
                        self.send_header("Content-Length", "0")
                        self.end_headers()
                        return
                status, payload, extra = owner.answer(query)
                self.send_response(status)
                for name, value in extra:
                    self.send_header(name, value)
                self.send_header("Content-Length", str(len(payload)))
                self.end_headers()
                self.wfile.write(payload)

        self.httpd = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.port = self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)

    def answer(self, query):
        if "metadata" in query:
            return 200, self.xml, []
        if "row-index" in query:
            r = int(query["row-index"][0])
            if self.size_rows is not None:
                return 200, reply_body(np.zeros(self.size_rows)), []
            if self.row_hook is not None:
                return self.row_hook(r)
            return 200, reply_body(self.matrix[r, :]), []
        if "column-index" in query:
            c = int(query["column-index"][0])
            if self.size_columns is not None:
                return 200, reply_body(np.zeros(self.size_columns)), []
            if self.column_hook is not None:
                return self.column_hook(c)
            return 200, reply_body(self.matrix[:, c]), []
        return 400, b"", []

    def url(self, query="searchID=42", userinfo=""):
        return "http://%s127.0.0.1:%d/cifti/data?%s" % (userinfo, self.port, query)

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *exc):
        self.httpd.shutdown()
        self.httpd.server_close()
        self.thread.join()


def run(url, *args):
    return subprocess.run([TOOL, url, *args], capture_output=True, text=True, timeout=120)


def parse_floats(line, tag):
    parts = line.split()
    assert parts[0] == tag
    return np.array([float(p) for p in parts[1:]], dtype=np.float32)


@pytest.fixture
def scalars_xml():
    scalars = cifti2.ScalarAxis(["thickness", "curvature", "myelin"], meta=[{"Description": "a & b"}, {}, {}])
    series = cifti2.SeriesAxis(start=0.0, step=0.72, size=4)
    return cifti2.Cifti2Header.from_axes((scalars, series)).to_xml()


@pytest.fixture
def matrix():
    rng = np.random.default_rng(7)
    values = rng.standard_normal((4, 3)).astype(np.float32)
    values[0, 0] = np.float32(1e-40)  # subnormal survives
    values[1, 2] = -0.0
    return values


def test_rows_and_columns_match_the_server_matrix(scalars_xml, matrix, tmp_path):
    with DataServer(scalars_xml, matrix) as server:
        args = ["dims"] + [a for r in range(4) for a in ("row", str(r))] + ["col", "0", "col", "2"]
        args += ["names", "0", "xml", str(tmp_path / "back.xml")]
        res = run(server.url(), *args)
        assert res.returncode == 0, res.stderr
        lines = res.stdout.splitlines()
        assert lines[0] == "dims 3 4"
        for r in range(4):
            got = parse_floats(lines[1 + r], "row")
            np.testing.assert_array_equal(got, matrix[r, :])
            assert np.signbit(got).tolist() == np.signbit(matrix[r, :]).tolist()
        np.testing.assert_array_equal(parse_floats(lines[5], "col"), matrix[:, 0])
        np.testing.assert_array_equal(parse_floats(lines[6], "col"), matrix[:, 2])
        assert lines[7].split("\t")[1:] == ["thickness", "curvature", "myelin"]

        # Every request is a form POST with type=dconn; searchID asks for the XML with an empty metadata value.
        assert all(q["query"]["type"] == ["dconn"] for q in server.requests)
        assert server.requests[0]["query"]["metadata"] == [""]
        assert server.requests[0]["query"]["searchID"] == ["42"]
        assert [q["query"]["row-index"] for q in server.requests[1:5]] == [["0"], ["1"], ["2"], ["3"]]
        assert server.requests[5]["query"]["column-index"] == ["0"]
        assert all(q["body"] == b"" for q in server.requests)

    # What we hold reads back in nibabel with the same maps.
    header = Cifti2Extension(code=32, content=(tmp_path / "back.xml").read_bytes()).get_content()
    axis = header.get_axis(0)
    assert list(axis.name) == ["thickness", "curvature", "myelin"]
    assert axis.meta[0] == {"Description": "a & b"}
    assert header.get_axis(1).size == 4


def test_labels_from_nibabel(matrix, tmp_path):
    labels = cifti2.LabelAxis(
        ["parcels", "other"],
        [{0: ("???", (0, 0, 0, 0)), 5: ("five", (1.0, 0.5, 0.25, 1.0))}, {0: ("???", (0, 0, 0, 0))}],
    )
    series = cifti2.SeriesAxis(start=0.0, step=1.0, size=4)
    xml = cifti2.Cifti2Header.from_axes((labels, series)).to_xml()
    two = matrix[:, :2]
    with DataServer(xml, two) as server:
        res = run(server.url(), "names", "0", "labels", "0", "0", "row", "3", "xml", str(tmp_path / "back.xml"))
        assert res.returncode == 0, res.stderr
        lines = res.stdout.splitlines()
        assert lines[0].split("\t")[1:] == ["parcels", "other"]
        assert lines[1].split("\t") == ["label", "0", "???", "0", "0", "0", "0"]
        assert lines[2].split("\t") == ["label", "5", "five", "1", "0.5", "0.25", "1"]
        np.testing.assert_array_equal(parse_floats(lines[3], "row"), two[3, :])

    header = Cifti2Extension(code=32, content=(tmp_path / "back.xml").read_bytes()).get_content()
    back = header.get_axis(0)
    assert list(back.name) == ["parcels", "other"]
    assert back.label[0][5] == ("five", (1.0, 0.5, 0.25, 1.0))


@pytest.mark.parametrize(
    "query, metadata",
    [("resource=abc", "true"), ("x=1&searchID=42", ""), ("a=b&resource=z&searchID=1", "true")],
)
def test_data_set_parameter_chooses_metadata_value(scalars_xml, matrix, query, metadata):
    with DataServer(scalars_xml, matrix) as server:
        res = run(server.url(query), "dims")
        assert res.returncode == 0, res.stderr
        assert server.requests[0]["query"]["metadata"] == [metadata]


@pytest.mark.parametrize("query", ["searchid=42", "x=1&y=2", "searchID", None])
def test_missing_data_set_parameter_fails_before_any_request(scalars_xml, matrix, query):
    with DataServer(scalars_xml, matrix) as server:
        url = server.url(query) if query is not None else "http://127.0.0.1:%d/cifti/data" % server.port
        res = run(url, "dims")
        assert res.returncode == 2
        assert "ERROR: Error: searchID not found in URL string" in res.stderr
        assert server.requests == []


def test_cifti1_series_length_from_size_requests(matrix):
    xml = (
        b'<?xml version="1.0"?><CIFTI Version="1.0" NumberOfMatrices="1"><Matrix>'
        b'<MatrixIndicesMap AppliesToMatrixDimension="1" IndicesMapToDataType="CIFTI_INDEX_TYPE_TIME_POINTS" '
        b'TimeStepUnits="NIFTI_UNITS_SEC" TimeStep="1"/>'
        b'<MatrixIndicesMap AppliesToMatrixDimension="0" IndicesMapToDataType="CIFTI_INDEX_TYPE_TIME_POINTS" '
        b'TimeStepUnits="NIFTI_UNITS_SEC" TimeStep="2"/>'
        b"</Matrix></CIFTI>"
    )
    with DataServer(xml, matrix) as server:
        server.size_rows = 3  # a row holds one value per column
        server.size_columns = 4
        res = run(server.url(), "dims")
        assert res.returncode == 0, res.stderr
        assert res.stdout.splitlines()[0] == "dims 3 4"
        sizes = [q["query"] for q in server.requests[1:]]
        assert sizes[0]["row-index"] == ["0"] and "column-index" not in sizes[0]
        assert sizes[1]["column-index"] == ["0"] and "row-index" not in sizes[1]


def test_three_dimensions_refused(matrix):
    scalars = cifti2.ScalarAxis(["a", "b", "c"])
    series = cifti2.SeriesAxis(start=0.0, step=1.0, size=4)
    xml = cifti2.Cifti2Header.from_axes((scalars, series, series)).to_xml()
    with DataServer(xml, matrix) as server:
        res = run(server.url(), "dims")
        assert res.returncode == 2
        assert "ERROR: only 2D cifti are supported via URL at this time" in res.stderr


def lying(count, nbytes):
    def hook(_index):
        body = struct.pack("<i", count) + bytes(max(0, nbytes - 4))
        return 200, body[:nbytes], []

    return hook


@pytest.mark.parametrize(
    "hook, message",
    [
        (lying(3, 16), None),  # honest: 3 columns
        (lying(2, 12), "Bad reply, number of items does not match header"),
        (lying(3, 13), "Bad reply, number of bytes is not a multiple of 4"),
        (lying(2, 16), "Bad reply, number of items does not match length of reply"),
        (lying(1000000, 16), "Bad reply, number of items does not match length of reply"),
        # 4N + 4 wraps to 16 in 32-bit arithmetic.
        (lying(0x40000003, 16), "Bad reply, number of items does not match length of reply"),
        (lying(-1, 4), "Bad reply, number of items does not match length of reply"),
        (lying(0, 0), "Bad reply"),
        (lambda _i: (404, b"gone", []), "Error getting row, response code: 404"),
    ],
)
def test_bad_row_replies_are_clear_errors(scalars_xml, matrix, hook, message):
    with DataServer(scalars_xml, matrix) as server:
        server.row_hook = hook
        server.column_hook = hook
        res = run(server.url(), "row", "1")
        if message is None:
            assert res.returncode == 0, res.stderr
            assert res.stdout.split() == ["row", "0", "0", "0"]
            return
        assert res.returncode == 2, res.stdout
        assert "ERROR: " + message in res.stderr
        if hook is not None and message.startswith("Error getting row"):
            col = run(server.url(), "col", "0")
            assert "ERROR: Error getting row, response code: 404" in col.stderr


def test_xml_request_failure_reports_status(scalars_xml, matrix):
    with DataServer(scalars_xml, matrix) as server:
        server.xml = None
        server.answer = lambda query: (503, b"", [])
        res = run(server.url(), "dims")
        assert res.returncode == 2
        assert "ERROR: Error opening URL, response code: 503" in res.stderr


def test_basic_authentication(scalars_xml, matrix):
    with DataServer(scalars_xml, matrix, credentials=("alice", "s3cret")) as server:
        res = run(server.url(), "dims")
        assert res.returncode == 2
        assert "ERROR: Error opening URL, response code: 401" in res.stderr

        res = run(server.url(), "--user", "alice", "--password", "wrong", "dims")
        assert "response code: 401" in res.stderr

        server.requests.clear()
        res = run(server.url(), "--user", "alice", "--password", "s3cret", "--log", "row", "2")
        assert res.returncode == 0, res.stderr
        np.testing.assert_array_equal(parse_floats(res.stdout.splitlines()[0], "row"), matrix[2, :])
        expected = "Basic " + base64.b64encode(b"alice:s3cret").decode()
        assert [q["auth"] for q in server.requests] == [expected, expected]
        assert "s3cret" not in res.stderr


def test_credentials_stay_with_their_server(scalars_xml, matrix):
    """A row request redirected to another server must not carry the first server's password there."""
    with DataServer(scalars_xml, matrix, credentials=("alice", "s3cret")) as home, DataServer(
        scalars_xml, matrix
    ) as elsewhere:
        home.row_hook = lambda r: (302, b"", [("Location", elsewhere.url())])
        res = run(home.url(), "--user", "alice", "--password", "s3cret", "row", "1")
        assert res.returncode == 0, res.stderr
        np.testing.assert_array_equal(parse_floats(res.stdout.splitlines()[0], "row"), matrix[1, :])
        assert elsewhere.requests, "redirection was not followed"
        assert all(q["auth"] is None for q in elsewhere.requests)


def test_password_in_url_never_logged(scalars_xml, matrix):
    with DataServer(scalars_xml, matrix) as server:
        url = server.url(userinfo="bob:hunter2@")
        res = run(url, "--log", "dims", "row", "0")
        assert res.returncode == 0, res.stderr
        assert "Connected URL: " in res.stderr
        assert "hunter2" not in res.stderr
        assert "hunter2" not in res.stdout


def test_through_the_file_object(scalars_xml, matrix):
    """CiftiFile::openURL registers the credentials for the URL's server and reads through this reader."""
    with DataServer(scalars_xml, matrix, credentials=("alice", "s3cret")) as server:
        res = run(server.url(), "--via-file", "--user", "alice", "--password", "s3cret", "dims", "row", "3", "col", "1")
        if "remote cifti files are not available yet" in res.stderr:
            pytest.skip("the file object does not open URLs yet")
        assert res.returncode == 0, res.stderr
        lines = res.stdout.splitlines()
        assert lines[0] == "dims 3 4"
        np.testing.assert_array_equal(parse_floats(lines[1], "row"), matrix[3, :])
        np.testing.assert_array_equal(parse_floats(lines[2], "col"), matrix[:, 1])
        assert "s3cret" not in res.stderr
