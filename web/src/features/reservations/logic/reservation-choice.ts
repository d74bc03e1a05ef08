// The "Crear reserva" form's choice of resource and span, and what it must hold to be sent.

import { z } from 'zod';
import { emailPattern } from '@/lib/email';

/** The chosen resource and span; `fromSlot` when it is one of the free slots. */
export type Choice = { reservableId: string; startTime: string; endTime: string; fromSlot: boolean };
export const noChoice: Choice = { reservableId: '', startTime: '', endTime: '', fromSlot: false };

const person = z.object({ name: z.string().min(1, 'El campo es requerido'), email: z.string().nullish().refine((email) => !email || emailPattern.test(email), 'El email no es válido') });
const requiredText = z.string().min(1, 'El campo es requerido');
export const creationSchema = z.object({ warehouseId: requiredText, reservableId: requiredText, serviceId: requiredText, startReservation: requiredText, endReservation: requiredText, buyer: person, consumer: person });
