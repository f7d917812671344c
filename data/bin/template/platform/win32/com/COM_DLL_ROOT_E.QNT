indexing
	description: "Root class of the COM server"
	file: "%FILE_NAME%"

class
	%ROOT_NAME%

inherit
	XLNK_DLL

creation
	%CREATOR%

feature -- Initialization

	%CREATOR% is
			-- Create one object of every coclass the server implements.
		do
%INIT_COCLASSES%		end

feature -- Coclasses

%IMPL_COCLASSES%
end -- class %ROOT_NAME%
