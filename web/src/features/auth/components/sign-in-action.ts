/** The look of the one action of each sign-in view ("Iniciar sesión", "Enviar"). */
export const signInActionClass =
  'h-10 w-full bg-gradient-to-r from-red-600 to-pink-600 text-white hover:from-red-700 hover:to-pink-700';
