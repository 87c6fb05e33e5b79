"""GIFTI-form metadata and label tables against python's own XML parser."""
import json
import os
import subprocess
import xml.etree.ElementTree as ET

import pytest

TOOL = os.path.join(os.environ.get("QP_TESTBIN", ""), "xml_label_metadata")

NASTY = "R&D <b>bold</b> ]]> \"quoted\" 'single' caf\u00e9 \u65e5\u672c"
METADATA = {
    "Description": NASTY,
    NASTY: "name with specials",
    "Empty": "",
    "Multi": "line one\nline two",
}
LABELS = [
    [1, NASTY, 1.0, 0.5, 0.0, 1.0],
    [2, "Cortex", 0.25, 0.75, 1.0, 0.5],
    [-3, "]]>", 0.0, 0.0, 1.0, 1.0],
]


def run_tool(*args):
    if not os.path.exists(TOOL):
        pytest.fail("tool not built: " + TOOL)
    return subprocess.run([TOOL, *args], capture_output=True, text=True, timeout=60)


def write_with_tool(tmp_path, metadata, labels):
    spec = tmp_path / "in.json"
    spec.write_text(json.dumps({"metadata": metadata, "labels": labels}), encoding="utf-8")
    out = tmp_path / "out.gii"
    res = run_tool("write", str(spec), str(out))
    assert res.returncode == 0, res.stderr
    return out


def read_with_tool(path):
    res = run_tool("read", str(path))
    assert res.returncode == 0, res.stderr
    return json.loads(res.stdout)


def test_python_parses_what_we_write(tmp_path):
    out = write_with_tool(tmp_path, METADATA, LABELS)
    root = ET.parse(out).getroot()
    assert root.tag == "GIFTI"
    entries = {md.find("Name").text or "": md.find("Value").text or "" for md in root.find("MetaData")}
    assert entries == METADATA

    labels = root.find("LabelTable").findall("Label")
    keys = [int(lab.get("Key")) for lab in labels]
    assert keys == sorted(keys), "labels are written in ascending key order"
    by_key = {int(lab.get("Key")): lab for lab in labels}
    assert by_key[0].text == "???"
    assert float(by_key[0].get("Alpha")) == 0.0
    for key, name, r, g, b, a in LABELS:
        lab = by_key[key]
        assert lab.text == name
        assert [float(lab.get(n)) for n in ("Red", "Green", "Blue", "Alpha")] == pytest.approx([r, g, b, a])


def test_we_read_what_python_writes(tmp_path):
    root = ET.Element("GIFTI", Version="1.0", NumberOfDataArrays="0")
    md = ET.SubElement(root, "MetaData")
    for name, value in METADATA.items():
        entry = ET.SubElement(md, "MD")
        ET.SubElement(entry, "Name").text = name
        ET.SubElement(entry, "Value").text = value
    table = ET.SubElement(root, "LabelTable")
    # An "unknown" with alpha 0 stands for the unassigned label.
    ET.SubElement(table, "Label", Key="0", Red="0.1", Green="0.2", Blue="0.3", Alpha="0").text = "unknown"
    for key, name, r, g, b, a in LABELS:
        ET.SubElement(table, "Label", Key=str(key), Red=str(r), Green=str(g), Blue=str(b), Alpha=str(a)).text = name
    body = ET.tostring(root, encoding="unicode")
    path = tmp_path / "python.gii"
    # GIFTI files name a remote DTD; reading must not need the network.
    path.write_text('<?xml version="1.0" encoding="UTF-8"?>\n'
                    '<!DOCTYPE GIFTI SYSTEM "http://www.nitrc.org/frs/download.php/115/gifti.dtd">\n' + body,
                    encoding="utf-8")

    got = read_with_tool(path)
    assert got["metadata"] == METADATA
    labels = {lab[0]: lab[1:] for lab in got["labels"]}
    assert labels[0][0] == "???"
    assert labels[0][1:] == pytest.approx([0.1, 0.2, 0.3, 0.0])
    assert got["unassignedKey"] == 0
    for key, name, r, g, b, a in LABELS:
        assert labels[key][0] == name
        assert labels[key][1:] == pytest.approx([r, g, b, a])


def test_round_trip_through_our_reader(tmp_path):
    out = write_with_tool(tmp_path, METADATA, LABELS)
    got = read_with_tool(out)
    assert got["metadata"] == METADATA
    names = {lab[0]: lab[1] for lab in got["labels"]}
    assert names == {0: "???", **{key: name for key, name, *_ in LABELS}}


@pytest.fixture
def http_server(tmp_path):
    """Serves tmp_path on 127.0.0.1 (ephemeral port) for the duration of one test."""
    import functools
    import http.server
    import threading

    handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=str(tmp_path))
    handler.log_message = lambda *a, **k: None
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield "http://127.0.0.1:%d" % server.server_address[1]
    finally:
        server.shutdown()
        server.server_close()


def test_remote_documents(tmp_path, http_server):
    out = write_with_tool(tmp_path, {"Description": NASTY}, [])
    res = run_tool("readsax", http_server + "/" + out.name)
    assert res.returncode == 0, res.stderr
    assert json.loads(res.stdout)["metadata"] == {"Description": NASTY}

    # The body is read up to its first zero byte: what follows is never parsed.
    (tmp_path / "zero.xml").write_bytes(
        b"<MetaData><MD><Name>a</Name><Value>b</Value></MD></MetaData>\0<<<garbage")
    res = run_tool("readsax", http_server + "/zero.xml")
    assert res.returncode == 0, res.stderr
    assert json.loads(res.stdout)["metadata"] == {"a": "b"}

    missing = http_server + "/missing.gii"
    res = run_tool("readsax", missing)
    assert res.returncode == 1
    assert res.stderr.strip() == "HTTP error retrieving: " + missing + "\nHTTP Response Code=404"
