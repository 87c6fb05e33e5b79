"""Ranged palettes written by xml.etree, looked up by our reader, compared with numpy.interp."""
import os
import subprocess
import xml.etree.ElementTree as ET

import numpy as np

TOOL = os.path.join(os.environ.get("QP_TESTBIN", ""), "ranged_palette_lookup")

POSITIVE = [(0.0, 1.0, 1.0, 0.2), (0.15, 0.9, 0.5, 0.0), (0.5, 0.25, 0.75, 0.125), (0.625, 0.0, 0.0, 1.0),
            (1.0, 1.0, 0.0, 0.0)]
NEGATIVE = [(-1.0, 0.0, 0.5, 1.0), (-0.3, 0.5, 0.0, 0.5), (0.0, 1.0, 1.0, 1.0)]
ZERO = (0.25, 0.5, 0.75)


def write_palette(path, name, positive, negative, zero):
    root = ET.Element("Palette", {"Version": "2", "Name": name})
    for tag, points in (("PositiveRange", positive), ("NegativeRange", negative)):
        rng = ET.SubElement(root, tag)
        for s, r, g, b in points:
            ET.SubElement(rng, "ScalarColor", {"Scalar": repr(s), "Red": repr(r), "Green": repr(g), "Blue": repr(b)})
    ET.SubElement(root, "ZeroColor", {"Red": repr(zero[0]), "Green": repr(zero[1]), "Blue": repr(zero[2])})
    ET.ElementTree(root).write(path, encoding="UTF-8", xml_declaration=True)


def expected(points, positions):
    pts = np.array(points, dtype=np.float64)
    return np.stack([np.interp(positions, pts[:, 0], pts[:, c]) for c in (1, 2, 3)], axis=1)


def test_lookup_matches_numpy_interp(tmp_path):
    palette = tmp_path / "p.qp_palette"
    write_palette(palette, "Numpy Check", POSITIVE, NEGATIVE, ZERO)
    rng = np.random.default_rng(7)
    # Point scalars themselves, random positions, both ends, and positions beyond the ends
    pos = np.concatenate([[p[0] for p in POSITIVE[1:]], rng.uniform(2e-5, 1.0, 400), [1.0, 1.5, 40.0]])
    neg = np.concatenate([[p[0] for p in NEGATIVE[:-1]], rng.uniform(-1.0, -2e-5, 400), [-1.01, -7.0]])
    zero = np.array([0.0, 1e-6, -1e-6, np.nan])
    positions = np.concatenate([pos, neg, zero]).astype(np.float32)
    pos_file = tmp_path / "positions.f32"
    positions.astype("<f4").tofile(pos_file)

    out = subprocess.run([TOOL, "lookup", str(palette), str(pos_file)], check=True, capture_output=True,
                         text=True).stdout
    got = np.array([[float(v) for v in line.split()] for line in out.splitlines()])
    assert got.shape == (len(positions), 4)
    assert np.all(got[:, 3] == 1.0)

    p32 = positions.astype(np.float64)
    n_pos, n_neg = len(pos), len(neg)
    np.testing.assert_allclose(got[:n_pos, :3], expected(POSITIVE, p32[:n_pos]), atol=2e-6)
    np.testing.assert_allclose(got[n_pos:n_pos + n_neg, :3], expected(NEGATIVE, p32[n_pos:n_pos + n_neg]),
                               atol=2e-6)
    np.testing.assert_allclose(got[n_pos + n_neg:, :3], np.tile(ZERO, (len(zero), 1)), atol=1e-7)


def test_written_file_reads_in_xml_etree(tmp_path):
    src = tmp_path / "in.qp_palette"
    dst = tmp_path / "out.qp_palette"
    write_palette(src, "Warm & <Cool>", POSITIVE, NEGATIVE, ZERO)
    subprocess.run([TOOL, "write", str(src), str(dst)], check=True)

    root = ET.parse(dst).getroot()
    assert root.tag == "Palette"
    assert root.attrib == {"Version": "2", "Name": "Warm & <Cool>"}
    assert [child.tag for child in root] == ["PositiveRange", "NegativeRange", "ZeroColor"]
    for tag, points in (("PositiveRange", POSITIVE), ("NegativeRange", NEGATIVE)):
        written = root.find(tag).findall("ScalarColor")
        assert len(written) == len(points)
        for elem, (s, r, g, b) in zip(written, points):
            assert list(elem.attrib) == ["Scalar", "Red", "Green", "Blue"]
            assert elem.attrib["Scalar"] == f"{s:.5f}"
            assert [elem.attrib[k] for k in ("Red", "Green", "Blue")] == [f"{r:.3f}", f"{g:.3f}", f"{b:.3f}"]
    zero = root.find("ZeroColor").attrib
    assert [zero[k] for k in ("Red", "Green", "Blue")] == [f"{c:.3f}" for c in ZERO]
