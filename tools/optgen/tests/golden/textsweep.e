class OPTIONS_SERVER

creation

   make, make_from_string

feature {ANY}

   del_files : BOOLEAN
   file_output : BOOLEAN
   find_first : BOOLEAN
   no_output : BOOLEAN
   print_line : BOOLEAN
   recurs_find : BOOLEAN
   replace_with : STRING
   search_for : ARRAY [ STRING ]
   show_list : BOOLEAN
   whole_words : BOOLEAN
   file_list : ARRAY [STRING]
   has_error : BOOLEAN
   arguments : ARRAY [STRING]

   make is
   do
      if cmd_line_checked then
         init
      end
      if cmd_line.has_error then
         has_error := True
      end
   end

   make_from_string (arg_str : STRING) is
   do
      arg.make_from_string (arg_str)
      arguments := arg.arguments
      make
   end

   files  (
            wildcards,               
            recursive_find,          
            include_directories,     
            set_name_with_directory, 
            file_access     : BOOLEAN
          ) 
          : ARRAY [STRING] is
   do
      cmd_line.set_opt  (
                           arg,               
                           False,               
                           wildcards,               
                           recursive_find,          
                           include_directories,     
                           set_name_with_directory,
                           file_access             
                        )                        
      Result := arg.files
   end

   last_error : ARG_ERROR is
   do
      Result := cmd_line.last_error
   end

feature {NONE}

   arg : ADVANCED_ARGUMENTS is
   once
      !!Result.make
      arguments := Result.arguments
   end

   cmd_line : COMMAND_LINE is
   once
      !!Result
   end

   cmd_line_checked : BOOLEAN is
   do
      Result := (cmd_line.check_simple_sw (
                                               arg,
                                               <<
                                                 "d",
                                                 "fo",
                                                 "f",
                                                 "no",
                                                 "p",
                                                 "rf",
                                                 "l",
                                                 "w"
                                               >>,
                                               <<
                                                 False,
                                                 False,
                                                 False,
                                                 False,
                                                 False,
                                                 False,
                                                 True,
                                                 False
                                               >>
                                           ) and
                  cmd_line.check_list_sw   (
                                               arg,
                                               <<
                                                 "r",
                                                 "s"
                                               >>,
                                               <<
                                                 False,
                                                 True
                                               >>
                                           )
                )
   end

   init is
   local
      arr : ARRAY [STRING]
   do
      cmd_line.set_opt (arg, False, False, False, False, False, False)
      arr := arg.files
      if arr /= Void then
         file_list := arr
      end
      cmd_line.set_opt (arg, False, False, False, False, False, False)
      if arg.has_simple_switch ("d") then
         del_files := True
      end
      cmd_line.set_opt (arg, False, False, False, False, False, False)
      if arg.has_simple_switch ("fo") then
         file_output := True
      end
      cmd_line.set_opt (arg, False, False, False, False, False, False)
      if arg.has_simple_switch ("f") then
         find_first := True
      end
      cmd_line.set_opt (arg, False, False, False, False, False, False)
      if arg.has_simple_switch ("no") then
         no_output := True
      end
      cmd_line.set_opt (arg, False, False, False, False, False, False)
      if arg.has_simple_switch ("p") then
         print_line := True
      end
      cmd_line.set_opt (arg, False, False, False, False, False, False)
      if arg.has_simple_switch ("rf") then
         recurs_find := True
      end
      cmd_line.set_opt (arg, True, False, False, False, False, False)
      if arg.has_simple_switch ("l") then
         show_list := True
      end
      cmd_line.set_opt (arg, False, False, False, False, False, False)
      if arg.has_simple_switch ("w") then
         whole_words := True
      end
      cmd_line.set_opt (arg, False, False, False, False, False, False)
      arr := arg.list_switch_values("r")
      if arr /= Void then
         replace_with := cmd_line.once_value (arr, Void, "r")
      end
      cmd_line.set_opt (arg, True, False, False, False, False, False)
      arr := arg.list_switch_values("s")
      if arr /= Void then
         search_for := cmd_line.value (arr, Void)
      end
   end

end -- class OPTIONS_SERVER
