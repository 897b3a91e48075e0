# options: --mode host --server http://127.0.0.1:1
# languages: ChineseSimplified ChineseTraditional English
# The launcher's message box in each language: with no content server to reach,
# the version request fails and the box asks to retry, its texts translated and
# inside their labels.
wait-window UILoadTip 30
wait 0.5
expect-texts-fit
expect-translated
screenshot launcher-box.png
quit
