# options: --account tester
# After a reload: the signed-in profile and the won first level are still there.
wait-window StartMenuWindow 60
expect-setting LocalStore.Accounts /Accounts/0/Name "tester"
expect-setting Player /CurLevelID 1002
quit
