// Plays the game's backend on loopback. tests/support/backend_server.h starts and steers it.
//
//   node server.js [--port N] [--tls FOLDER]
//
// It prints {"port": N}, then answers each line of input, {"command": ..., arguments}, with one
// line, {"result": ...} or {"error": ...}. It ends with its input, so it can't outlive a test.
"use strict";

const { execFileSync } = require("node:child_process");
const { once } = require("node:events");
const fs = require("node:fs");
const http = require("node:http");
const https = require("node:https");
const path = require("node:path");
const readline = require("node:readline");
const { parseArgs } = require("node:util");
const { Server } = require("socket.io");

const { values: flags } = parseArgs({
  options: { port: { type: "string" }, tls: { type: "string" } },
});

const PROFILE = { GId: "player-1", DisplayName: "Tester", CountryCode: "VN", DataVersion: 1 };

// Signed by nobody, and for the name "localhost" only.
function makeCertificate(folder) {
  const key = path.join(folder, "key.pem");
  const cert = path.join(folder, "certificate.pem");
  const request = "req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2";
  const names = ["-subj", "/CN=localhost", "-addext", "subjectAltName=DNS:localhost"];
  execFileSync("openssl", [...request.split(" "), ...names, "-keyout", key, "-out", cert], {
    stdio: "ignore",
  });
  return { key: fs.readFileSync(key), cert: fs.readFileSync(cert) };
}

const greet = (request, response) => response.end("hello");
const web = flags.tls
  ? https.createServer(makeCertificate(flags.tls), greet)
  : http.createServer(greet);
const io = new Server(web, { transports: ["websocket"], serveClient: false });

const received = [];
const held = [];
// By message name: the arguments of the acknowledgement, or null to hold it back.
const replies = new Map([["MOBILE_LOGIN_REQUEST", [{ Status: 1, Body: PROFILE }]]]);
const counts = { connections: 0, pongs: 0 };
let admission = "accept";

io.use((socket, next) => {
  if (admission === "accept") next();
  if (admission === "refuse") next(new Error("refused"));
});

io.on("connection", (socket) => {
  counts.connections++;
  socket.conn.on("heartbeat", () => counts.pongs++);
  socket.onAny((event, ...args) => {
    const ack = typeof args.at(-1) === "function" ? args.pop() : null;
    received.push({ event, args, wantsAck: ack !== null });
    if (!ack) return;
    const reply = replies.get(args[0]?.Name);
    if (reply === null) held.push(ack);
    else ack(...(reply ?? [{ Status: 1, Body: {} }]));
  });
});

const clients = () => [...io.sockets.sockets.values()];

const commands = {
  reply: ({ name, args }) => void replies.set(name, args),
  release: ({ args }) => held.splice(0).forEach((ack) => ack(...args)),
  push: ({ event, args }) => void io.emit(event, ...args),
  // Beneath both protocol layers, straight onto the WebSocket.
  raw: ({ text }) => clients().forEach((client) => client.conn.transport.socket.send(text)),
  admit: ({ mode }) => void (admission = mode),
  heartbeat: ({ pingInterval, pingTimeout }) =>
    void Object.assign(io.engine.opts, { pingInterval, pingTimeout }),
  dismiss: () => void io.disconnectSockets(),
  drop: () => clients().forEach((client) => client.conn.transport.socket.terminate()),
  received: () => received,
  counts: () => ({ ...counts, clients: clients().length }),
};

const print = (value) => process.stdout.write(JSON.stringify(value) + "\n");

async function main() {
  await once(web.listen(Number(flags.port ?? 0), "127.0.0.1"), "listening");
  print({ port: web.address().port });
  for await (const line of readline.createInterface({ input: process.stdin })) {
    try {
      const request = JSON.parse(line);
      const result = commands[request.command](request) ?? null;
      // Lets what the command sent reach the wire before the test goes on.
      await new Promise(setImmediate);
      print({ result });
    } catch (error) {
      print({ error: String(error) });
    }
  }
  process.exit();
}

main();
