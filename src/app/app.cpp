namespace zrvstock {}
