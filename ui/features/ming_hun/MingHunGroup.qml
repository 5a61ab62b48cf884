StackGroup {}
