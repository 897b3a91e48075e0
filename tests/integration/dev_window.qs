# The developer window: F12 opens it with --dev, the panel grants money (a reward
# tip rises and fades; several float at once) and loads a level by its id.
# options: --account tester --dev
wait-window UITipsWindow 60
wait 1
key F12
wait-window GMWindow 5
expect-visible GMWindow Root/m_goWindow false
expect-visible GMWindow Root/m_btnGM true
screenshot gm-closed.png
click GMWindow Root/m_btnGM
wait-frames 2
expect-visible GMWindow Root/m_goWindow true
expect-visible GMWindow Root/m_btnGM false
screenshot gm-open.png

# Grant 500 crystals: typed into the field, the edit ends with Return.
click GMWindow Root/m_goWindow/Content/GetMoney/m_tfInputGetMoney
key 5
key 0
key 0
key Return
click GMWindow Root/m_goWindow/Content/GetMoney/m_btnGetMoney
wait-frames 2
expect-setting Player /Money 500
expect-text GMWindow Root/m_goWindow/Content/GetMoney/m_tfInputGetMoney/Text ""
wait 0.3
screenshot tip-shown.png
# Two more while the first still floats: three tips at once.
click GMWindow Root/m_goWindow/Content/GetMoney/m_btnGetMoney
click GMWindow Root/m_goWindow/Content/GetMoney/m_btnGetMoney
wait 1.2
screenshot tips-rising.png
expect-setting Player /Money 1500
wait 4
screenshot tips-gone.png

# A number that names no level does nothing.
click GMWindow Root/m_goWindow/Content/SetLevel/m_tfInputSetLevel
key 0
key Return
click GMWindow Root/m_goWindow/Content/SetLevel/m_btnSetLevel
wait 0.5
expect-window LoadingWindow closed

# Level 1001 loads behind the curtain.
click GMWindow Root/m_goWindow/Content/SetLevel/m_tfInputSetLevel
key Backspace
key 1
key 0
key 0
key 1
key Return
click GMWindow Root/m_goWindow/Content/SetLevel/m_btnSetLevel
wait-window LoadingWindow 5
expect-text GMWindow Root/m_goWindow/Content/SetLevel/m_tfInputSetLevel/Text ""

# Close the panel: the open button comes back.
click GMWindow Root/m_goWindow/Content/m_btnClose
wait-frames 2
expect-visible GMWindow Root/m_goWindow false
expect-visible GMWindow Root/m_btnGM true
key F12
wait-closed GMWindow 2
