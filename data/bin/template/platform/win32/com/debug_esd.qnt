-- Project file of %PRJ_NAME% for the debugging run: every assertion on.
system
	%EXE_NAME%

root
	%ROOT_NAME%: "%CREATOR%"

default
	target ("%TARGET%");
	assertion (all);
	debug (yes);
	trace (no)

cluster
%CLUSTERS%
%CALBACK%
end
