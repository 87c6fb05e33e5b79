import nibabel
def test_smoke():
    assert nibabel.__version__
