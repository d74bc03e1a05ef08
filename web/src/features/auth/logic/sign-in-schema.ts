import { z } from 'zod';

// Letters, digits and ._%+- before the @; letters, digits, dots and hyphens
// after it; a dot and two or more letters at the end.
const emailPattern = /^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,}$/;

export const signInSchema = z.object({
  email: z.string().min(1, 'El email es requerido').regex(emailPattern, 'El email no es válido'),
  password: z.string().min(1, 'La contraseña es requerida').min(5, 'Tiene que ser mayor a 5 caracteres'),
});

export type SignInValues = z.infer<typeof signInSchema>;
