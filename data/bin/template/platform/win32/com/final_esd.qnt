-- Project file of %PRJ_NAME% for the finished program: assertions off, fully optimized.
system
	%EXE_NAME%

root
	%ROOT_NAME%: "%CREATOR%"

default
	target ("%TARGET%");
	assertion (no);
	debug (no);
	trace (no);
	optimize (yes)

cluster
%CLUSTERS%
%CALBACK%
end
