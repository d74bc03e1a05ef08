import { z } from 'zod';
import { emailPattern, invalidEmailMessage } from '@/lib/email';

export const signInSchema = z.object({
  email: z.string().min(1, 'El email es requerido').regex(emailPattern, invalidEmailMessage),
  password: z.string().min(1, 'La contraseña es requerida').min(5, 'Tiene que ser mayor a 5 caracteres'),
});

export type SignInValues = z.infer<typeof signInSchema>;
