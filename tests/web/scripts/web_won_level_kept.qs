# options: --account tester
# After a reload: the profile and the won first tutorial level are still there.
wait-window StartMenuWindow 60
expect-setting LocalStore.Accounts /Accounts/0/Name "tester"
expect-setting Player /CurLevelID 1002
quit
