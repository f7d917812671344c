indexing
	description: "Root class of the system"
	file: "%FILE_NAME%"

class
	%ROOT_NAME%

creation
	%CREATOR%

feature -- Initialization

	%CREATOR% is
			-- Start the system.
		do
		end

end -- class %ROOT_NAME%
