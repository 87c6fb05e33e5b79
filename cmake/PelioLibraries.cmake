# The libraries of src/, from the bottom up. Each line names a folder and the
# libraries its code uses; a use must name a library listed above it, so no
# two libraries can use each other. A library sees the headers of its uses
# (and of theirs) only, and configuring fails when its sources include any
# other. A folder that does not exist yet costs nothing; its line keeps its
# place in the order. Adding a folder: one line here, in its place.
#
# CommandLine and Desktop hold only the entries of qp_command and qp_view:
# their uses are what those programs link.

pelio_library(Common)
pelio_library(CsvTableModel)
# Small stand-ins for libraries not packaged here; one that needs more than
# the core gets its own line above this one.
pelio_library(Compat/* USES Common)
pelio_library(Xml USES Common)
pelio_library(Scenes USES Xml Common)
pelio_library(FilesBase USES Xml Common)
pelio_library(Nifti USES FilesBase Scenes Xml Common)
pelio_library(Gifti USES Nifti FilesBase Xml Common)
pelio_library(Annotations USES Scenes Common)
pelio_library(Palette USES Annotations Xml Common)
pelio_library(Cifti USES Palette Nifti FilesBase Xml Common)
pelio_library(OmeZarrReader USES Xml Common)
pelio_library(Charting USES Palette Annotations Scenes Common)
pelio_library(Graphics USES Palette Common)
pelio_library(Files USES Charting Graphics OmeZarrReader Cifti Gifti Nifti Palette Annotations FilesBase Scenes Xml
                            Common)
pelio_library(Brain USES Files Charting Graphics Annotations Palette Scenes Common)
pelio_library(OperationsBase USES Brain Files Common)
pelio_library(CziInformation USES Files Common)
pelio_library(Algorithms USES OperationsBase Brain Files Common)
pelio_library(Operations USES Algorithms OperationsBase CziInformation Brain Files Common)
pelio_library(Commands USES Operations Algorithms OperationsBase Common)
pelio_library(CommandLine USES Commands Brain Common)
pelio_library(GuiQt VIEWER USES Commands Brain CsvTableModel Common)
pelio_library(Desktop VIEWER USES GuiQt Commands Brain Common)
