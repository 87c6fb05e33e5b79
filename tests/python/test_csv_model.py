import csv
import io
import json
import os
import subprocess

TOOL = os.path.join(os.environ.get("QP_TESTBIN", "build/testbin"), "csv_model_tool")


def read_with_model(path):
    out = subprocess.run([TOOL, str(path)], check=True, capture_output=True).stdout
    return json.loads(out)


def strip_quotes(field):
    if len(field) >= 2 and field[0] == '"' and field[-1] == '"':
        return field[1:-1]
    return field


# Tables whose fields hold no quote characters: python's reader and ours agree once
# ours drops the enclosing quotes it keeps.
TABLES = [
    [["a", "b,c", "d"]],
    [["x", "", "y", ""]],
    [["1", "2"], ["3", "4", "5", "6", "7"], ["8", "9", "10"]],
    [["Ünïcode, with comma", "plain"]],
    [["", ""], ["lead space", " trail "]],
]


def test_reading_agrees_with_python_csv(tmp_path):
    for i, table in enumerate(TABLES):
        path = tmp_path / f"t{i}.csv"
        with open(path, "w", newline="", encoding="utf-8") as f:
            csv.writer(f, quoting=csv.QUOTE_MINIMAL, lineterminator="\r\n").writerows(table)
        with open(path, newline="", encoding="utf-8") as f:
            expected = list(csv.reader(f))
        got = read_with_model(path)
        width = max(len(r) for r in expected)
        assert len(got) == len(expected)
        for g, e in zip(got, expected):
            assert len(g) == width
            assert [strip_quotes(x) for x in g] == e + [""] * (width - len(e))


def test_written_text_reads_back_in_python_csv(tmp_path):
    src = tmp_path / "in.csv"
    src.write_text('a,"b,c",d\n1,,3\n', encoding="utf-8")
    dst = tmp_path / "out.csv"
    subprocess.run([TOOL, "--write", str(src), str(dst)], check=True)
    text = dst.read_bytes().decode("latin-1")
    # Every field quoted; the quotes a field kept are not doubled.
    assert text == '"a",""b,c"","d"\n"1","","3"\n'
    rows = list(csv.reader(io.StringIO(text.split("\n")[1] + "\n")))
    assert rows == [["1", "", "3"]]
    # Undoubled inner quotes expose the comma again on a second read.
    back = read_with_model(dst)
    assert back[0] == ['"a"', '""b', 'c""', '"d"']
    assert back[1] == ['"1"', '""', '"3"', '']
